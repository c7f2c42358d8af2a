#pragma once

// The Qt widgets behind the controls: what the Qt backend builds the controls of, and what its
// tests drive. Nothing outside platform/qt and its tests includes this.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/core/controls/GridKeys.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TControl.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/TUpDown.h"

class StringGridModel;

// Qt's codes of the keys that a table names.
inline constexpr ToolkitKeyCodes kQtKeyCodes{
    Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Backspace,
    Qt::Key_F2,     Qt::Key_Escape, Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};

// The widget a peer made, deleted with the peer unless Qt has deleted it already.
class QtWidgetHolder {
 public:
  explicit QtWidgetHolder(QWidget* widget) : widget_(widget) {}
  virtual ~QtWidgetHolder() { delete widget_.data(); }
  QtWidgetHolder(const QtWidgetHolder&) = delete;
  QtWidgetHolder& operator=(const QtWidgetHolder&) = delete;
  QWidget* Widget() const { return widget_.data(); }

 private:
  QPointer<QWidget> widget_;
};

// What every peer does the same way for its widget.
template <class Interface>
class QtPeer : public Interface, public QtWidgetHolder {
 public:
  explicit QtPeer(QWidget* widget) : QtWidgetHolder(widget) {}
  void SetBounds(const ControlBox& box) override {
    Widget()->setGeometry(box.left, box.top, box.width, box.height);
  }
  ControlBox Bounds() const override {
    const QWidget* widget = Widget();
    return {widget->x(), widget->y(), widget->width(), widget->height()};
  }
  void SetFocus() override { Widget()->setFocus(Qt::OtherFocusReason); }
  void SetTabStop(bool stop) override {
    QWidget* widget = Widget();
    const int policy = widget->focusPolicy();
    if (policy == Qt::NoFocus) return;  // a widget that never takes the focus
    widget->setFocusPolicy(
        static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
  }
};

// The widget of a control, and the widget that its children are made in.
QWidget* WidgetOf(const TControl& control);
QWidget* ParentWidgetOf(TWinControl* parent);

class QtFormWidget : public QWidget {
 public:
  explicit QtFormWidget(TForm& form);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Every key pressed in the window, first: the menus' short cuts, and the keys that ask for a
  // context menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChainTabOrder();
  TForm& form_;
};

class QtImageWidget : public QWidget {
 public:
  QtImageWidget(QWidget* parent, TImage& image);
  TImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  TImage& image_;
  QString toldDescription_;  // what a screen reader was last told the picture shows
};

class QtButtonWidget : public QPushButton {
 public:
  QtButtonWidget(QWidget* parent, TButton& button);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The edit box of a labeled edit; the label is a sibling in the same parent.
class QtEditWidget : public QLineEdit {
 public:
  QtEditWidget(QWidget* parent, TLabeledEdit& edit);
  QLabel* Label() const { return label_; }
  const TLabeledEdit& Edit() const { return edit_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TLabeledEdit& edit_;
  QLabel* label_;
};

class QtUpDownWidget : public QWidget {
 public:
  QtUpDownWidget(QWidget* parent, TUpDown& upDown);
  QToolButton* Arrow(TUDBtnType button) const { return button == btNext ? next_ : previous_; }
  void SetVertical(bool vertical);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceArrows();

  bool vertical_ = true;
  QToolButton* next_;
  QToolButton* previous_;
};

class QtGridView : public QTableView {
 public:
  QtGridView(QWidget* parent, TStringGrid& grid);
  StringGridModel& Model() const { return *model_; }
  TStringGrid& Grid() const { return grid_; }
  void ApplySizes();
  void FitLabelColumn();
  // Tab without goTabs: on to the next control, from the table or from its editor.
  void LeaveByTab(bool forward) { focusNextPrevChild(forward); }
  bool IsEditing() const { return state() == EditingState; }
  // Ends the open edit, keeping its text or dropping it.
  void CloseOpenEditor(bool keep);
  // Opens the editor on the current cell, holding `typed` where there is one.
  void EditCurrent(const std::optional<std::string>& typed);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  QWidget* OpenEditor() const;
  // A screen reader told of a cell: focus given to it, or its text changed.
  void TellCell(const QModelIndex& index, QAccessible::Event what);
  void TellCurrentCell();

  TStringGrid& grid_;
  StringGridModel* model_;
};

// Each control's own widget.
QtFormWidget& FormWidget(const TForm& form);
QtImageWidget& ImageWidget(const TImage& image);
QtButtonWidget& ButtonWidget(const TButton& button);
QtEditWidget& EditWidget(const TLabeledEdit& edit);
QtUpDownWidget& UpDownWidget(const TUpDown& upDown);
QtGridView& GridView(const TStringGrid& grid);
