#include "platform/qt/MessageDialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/text/MessageText.h"

namespace {

// Room that the box's frame, margins and button take besides the message.
constexpr int kFrameAllowance = 120;

QLabel* MakeIcon(QWidget* parent) {
  auto* icon = new QLabel(parent);
  const int size = parent->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, parent);
  icon->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size));
  icon->setAlignment(Qt::AlignTop);
  return icon;
}

// The message in a label of its own size, inside an area that scrolls once it is taller than
// the screen allows.
QScrollArea* MakeMessageArea(QWidget* parent, QLabel* label, int maxHeight) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidget(label);
  area->setWidgetResizable(false);
  // The focus stays on OK, as in a standard box; the box scrolls the message by keys itself.
  area->setFocusPolicy(Qt::NoFocus);
  label->adjustSize();
  const QSize text = label->size();
  const bool scrolls = text.height() > maxHeight;
  const int bar = scrolls ? area->verticalScrollBar()->sizeHint().width() : 0;
  area->setFixedSize(text.width() + bar, std::min(text.height(), maxHeight));
  area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  return area;
}

}  // namespace

QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

MessageDialog::MessageDialog(QWidget* owner, Kind kind, const QString& caption,
                             const QString& message)
    : QDialog(owner), caption_(caption), message_(message) {
  setWindowTitle(caption);
  setModal(true);
  const QRect screen = ScreenArea();
  label_ = new QLabel(this);
  label_->setTextFormat(Qt::PlainText);
  const QFontMetrics metrics(label_->font());
  const std::vector<std::string> lines = WrapLines(
      ShownMessage(message.toStdString()), screen.width() / 2, [&metrics](const std::string& line) {
        // As wide as the label makes it: the advance, or the box the glyphs' ink needs.
        const QString text = QString::fromStdString(line);
        const QRect box = metrics.boundingRect(QRect(0, 0, 1 << 24, 1 << 24),
                                               Qt::AlignLeft | Qt::TextSingleLine, text);
        return std::max(metrics.horizontalAdvance(text), box.width());
      });
  QStringList shown;
  for (const std::string& line : lines) shown.push_back(QString::fromStdString(line));
  label_->setText(shown.join(QLatin1Char('\n')));
  area_ = MakeMessageArea(this, label_, std::max(100, screen.height() - kFrameAllowance));

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);  // Enter; Esc and the close box reject the dialog, which closes it too
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* message_row = new QHBoxLayout;
  if (kind == kError) message_row->addWidget(MakeIcon(this));
  message_row->addWidget(area_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(message_row);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString MessageDialog::ShownText() const {
  return QString::fromStdString(ShownMessage(message_.toStdString()));
}

QString MessageDialog::CopiedText() const {
  return QString::fromStdString(CopiedBoxText(caption_.toStdString(), message_.toStdString()));
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(CopiedText());
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      QCoreApplication::sendEvent(area_->verticalScrollBar(), event);
      return;
    default:
      // A held Enter's repeats never reach the box or its button (the application object).
      QDialog::keyPressEvent(event);
  }
}

// Centred once its final size is known, that is when it is shown.
void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ok_->setFocus(Qt::OtherFocusReason);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  const QRect frame = frameGeometry();
  move(ScreenArea().center() - QPoint(frame.width() / 2, frame.height() / 2));
}
