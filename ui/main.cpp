/*
 * Application must be constructed first, because form creation and running go through it.
 */
#include "platform/widgets/TApplication.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->Initialize();
  Application->CreateForm(Form1);
  return Application->Run();
}
