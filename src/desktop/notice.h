// A notice that leaves the keyboard to the page, so that typing on neither answers it nor is lost.
#pragma once

#include <QWidget>

namespace torvela {

/// Covers a part of a window until its button or Esc is pressed, and then deletes itself.
class Notice : public QWidget {
public:
    Notice(QWidget& covered, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace torvela
