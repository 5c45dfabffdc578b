#pragma once

#include "ui/WindowRegistry.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace wavelon {

class AppContext;
class LinkLabel;
class TrackingFrame;

// The information window: the maker's profile, a text about the program and a page of
// web links. Destroyed when closed; the next opening makes a fresh one, on the links
// tab with the links in their design colours.
class frmaddinfo : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::frmaddinfo;

    explicit frmaddinfo(AppContext& ctx);

    QTabWidget* AddInfo;
    QGroupBox* FraAuthor;
    QPlainTextEdit* LblAuthor;
    QGroupBox* FraPrg;
    QPlainTextEdit* LblWVinfo;
    TrackingFrame* Frame1;
    // Label6, Label1, Label2, Label3, Label4, in the order of kInfoLinks
    std::array<LinkLabel*, 5> links;
    QLabel* Label5;

    // link hover: that label light magenta and underlined
    void Link_MouseMove(std::size_t index);
    // link reset: all five dark blue, not underlined
    void Frame1_MouseMove();
    void Link_Click(std::size_t index);

private:
    void buildControls();
    void Form_Load();

    AppContext& ctx_;
};

}  // namespace wavelon
