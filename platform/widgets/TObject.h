#pragma once

#include <QObject>
#include <functional>

// The sender of an event: the control (or form) that it happened to.
using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* sender)>;
