// The splash window: the product picture without a caption, closing itself after 2000 ms.
#pragma once

#include <QDialog>

class CSpash : public QDialog {
    Q_OBJECT

public:
    explicit CSpash(QWidget* parent = nullptr);

    /// The id of the closing timer while it runs, else 0.
    int TimerId() const { return m_timerId; }

    static constexpr int kShowMilliseconds = 2000;

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_timerId = 0;
};
