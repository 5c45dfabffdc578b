#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace wavelon {

// The status picture Picstatus: a back-buffered picture on which the progress bar is
// drawn with the not-xor pen, and whose mouse position in hundredths of its width is
// the seek point. Screen readers see it as a slider of the percent played, and may
// set it to seek, as a click at that point would.
class ProgressPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPicture(QWidget* parent = nullptr);

    // Cls: the back colour everywhere; the bar is gone.
    void clear();
    // UpDateProGress: clears, then draws the box from 0 to `percent` hundredths of the
    // width with the fore colour through the not-xor pen (percent above 100 fills it
    // all). A bar of the length already shown is not drawn again, which looks the same.
    void updateProgress(std::int32_t percent);

    // How long the progress timer waits. While playing, until the bar's next step
    // (`nextStepMs`, ProgressTick's), though no less than a frame and no more than a
    // second; while paused a second; else (opening, at the end) by the clip's length
    // `lengthMs`: about 30 times a second while the bar can step faster than the eye
    // follows a 100 ms tick, every 100 ms when a step of one percent takes 300 ms or
    // more. The status tick catches a seek in between.
    static int tickInterval(std::int32_t lengthMs, std::int32_t nextStepMs, bool paused);
    static constexpr int kFastTickMs = 33;
    static constexpr int kSlowTickMs = 100;
    static constexpr int kLongestTickMs = 1000;

    QColor backColor() const { return backColor_; }
    const QImage& image() const { return image_; }
    // The last MouseMove position in hundredths of the width (seekX).
    std::int32_t seekX() const { return seekX_; }
    // The percent of the last bar drawn, 0..100; 0 after clear.
    int percent() const { return percent_; }
    // A click at `percent` of the width, made without the mouse.
    void clickAt(int percent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void wipe();
    void showPercent(int percent);

    QColor backColor_;
    QColor foreColor_;
    QImage image_;
    int shownBar_ = 0;  // width of the bar in image_, 0 when cleared
    std::int32_t seekX_ = 0;
    int percent_ = 0;
};

}  // namespace wavelon
