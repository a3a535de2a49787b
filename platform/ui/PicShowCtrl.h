// The preview picture control: draws a picture file scaled to a fixed height.
#pragma once

#include <QAbstractButton>
#include <string>

class QHBoxLayout;

class CPicShowCtrl : public QAbstractButton {
    Q_OBJECT

public:
    explicit CPicShowCtrl(QWidget* parent = nullptr);

    /// Stores the path (code page; empty draws nothing) and redraws at once; returns 1.
    int SetPicture(const std::string& path);
    int SetWidth(int width);
    int SetHeight(int height);
    const std::string& Picture() const { return m_path; }

    /// The rectangle the picture is drawn into, or an empty one when nothing is drawn.
    /// Width and height of 0 take the control's at the first call.
    QRect PictureRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool LoadImage(QImage& image) const;

    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    int m_left = 0;
    int m_top = 0;
};

/// A row that shows `picture` centred in a sunken frame, as the preview pages lay it out.
QHBoxLayout* FramedPictureRow(CPicShowCtrl* picture, QWidget* parent);
