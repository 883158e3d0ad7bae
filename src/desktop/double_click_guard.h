// Keeps the second half of a double click from a control that the first half uncovered. Exit
// buttons lie over one another, so a double click on one would otherwise also end the program.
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
