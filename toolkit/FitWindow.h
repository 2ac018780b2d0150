// A top-level window over a fixed pixel layout. With fitToControls on, its client area always equals the
// bounding box of its visible controls (from the origin), and the frame cannot change it.
#pragma once

#include <QWidget>

class FitWindow : public QWidget {
    Q_OBJECT
public:
    explicit FitWindow(QWidget* parent = nullptr);

    // Call after the controls exist; the window then follows every move, resize, show and hide of them.
    void fitToControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    // Fills the window with its palette's window colour, scaled to the device as its controls are.
    void paintEvent(QPaintEvent* event) override;

private:
    void refit();
    bool m_fitting = false;
};
