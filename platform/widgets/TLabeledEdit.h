#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>

#include "platform/widgets/TControl.h"

class TLabeledEdit;

// The label that goes with an edit box; it keeps its place above the box.
class TBoundLabel : public QLabel {
 public:
  TBoundLabel(QWidget* parent, QLineEdit* edit) : QLabel(parent), edit_(edit) {}
  void SetCaption(const std::string& caption);
  std::string Caption() const { return text().toStdString(); }

 private:
  // A sibling, not an owner: null again if the edit box is deleted first.
  QPointer<QLineEdit> edit_;
};

enum TLabelPosition { lpAbove };

// A one-line edit box with its label above it, LabelSpacing pixels clear of the box.
class TLabeledEdit : public TControl<QLineEdit> {
 public:
  explicit TLabeledEdit(QWidget* parent);

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
  // Read-only: it still takes the focus, but typing changes nothing.
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  TBoundLabel* EditLabel() { return label_; }
  void SetLabelPosition(TLabelPosition position);
  void SetLabelSpacing(int spacing);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TBoundLabel;
  void PlaceLabel();

  TBoundLabel* label_;
  int labelSpacing_ = 3;
};
