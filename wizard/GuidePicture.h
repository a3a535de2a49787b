// The picture down the left side of every wizard page.
#pragma once

#include <QWidget>

class GuidePicture : public QWidget {
    Q_OBJECT

public:
    explicit GuidePicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
