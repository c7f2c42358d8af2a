#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

// The program's modal boxes: a caption, a message and one "OK" button that is both default and
// cancel (the button, Enter, Esc and the close box all close it). The message wraps at blanks,
// and inside a word where the word alone is too long, at most half the screen wide; a message
// taller than the screen scrolls. The box is transient for its owner and centred on the screen.
// Ctrl+C puts the caption and the message, each on one line, on the clipboard.
class MessageDialog : public QDialog {
 public:
  enum Kind { kMessage, kError };

  MessageDialog(QWidget* owner, Kind kind, const QString& caption, const QString& message);

  // What Ctrl+C copies.
  QString CopiedText() const;
  // The message as the box shows it, wrapped.
  QString ShownText() const;
  const QLabel* MessageLabel() const { return label_; }
  const QScrollArea* MessageArea() const { return area_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString caption_, message_;
  QLabel* label_;
  QScrollArea* area_;
  QPushButton* ok_;
};

// The area that a box has to stay within: the primary screen's, less its panels.
QRect ScreenArea();
