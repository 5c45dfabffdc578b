#pragma once

#include "ui/WindowRegistry.h"

#include <QWidget>

class QLabel;

namespace wavelon {

class ImageControl;

// The notice shown while the timed shutdown runs. It has no behaviour of its own; the
// shutdown window shows it, and hides it again only if the system refuses.
class TmrDown : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::TmrDown;

    TmrDown();

    QLabel* Label3;
    ImageControl* Image2;
    QLabel* Label1;
    QLabel* Label2;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace wavelon
