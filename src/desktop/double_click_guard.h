// Keeps the second half of a double click from a button, which has acted already, and from any
// control that the first half uncovered.
#pragma once

#include <QPointer>
#include <QWidget>

namespace torvela {

/// Watches the whole application for as long as it lives.
class DoubleClickGuard : public QObject {
public:
    DoubleClickGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> pressed_;
};

} // namespace torvela
