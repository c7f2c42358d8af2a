#pragma once

class QWidget;

// What a screen reader is told of the controls that Qt does not know: the edit box that an
// up-down control steps is a spin button with value and range, the plane a picture with a
// name and a description, the program's boxes alerts. Installed once with the application.
void InstallAccessibleInterfaces();

// A screen reader is told that the spin button's value or the picture's description changed.
void TellValueChanged(QWidget* spinButton, int value);
void TellDescriptionChanged(QWidget* picture);
