#pragma once

// Resource paths of the compiled-in art. Every picture is drawn at the pixel size of
// the control that shows it (its twips / 15), so the controls' stretching is 1:1. The
// art is generated at build time by resources/generator; change it there. Include
// resources/Art.h to use the paths: it also makes sure the pictures are registered.
namespace wavelon::art {

// Main window FrmReal.
namespace frmreal {
inline constexpr const char* ImgB = ":/art/frmreal/ImgB.png";            // 20 x 20 previous
inline constexpr const char* ImgS = ":/art/frmreal/ImgS.png";            // 20 x 20 stop
inline constexpr const char* ImgPlay = ":/art/frmreal/ImgPlay.png";      // 20 x 20
inline constexpr const char* ImgPause = ":/art/frmreal/ImgPause.png";    // 20 x 20
inline constexpr const char* ImgN = ":/art/frmreal/ImgN.png";            // 20 x 20 next
inline constexpr const char* ImgAOpen = ":/art/frmreal/ImgAOpen.png";    // 23 x 20 album open
inline constexpr const char* ImgList2 = ":/art/frmreal/ImgList2.png";    // 30 x 19 play list
inline constexpr const char* ImgList = ":/art/frmreal/ImgList.png";      // 18 x 20 registration
inline constexpr const char* ImgRandom = ":/art/frmreal/ImgRandom.png";  // 20 x 15 shuffle
inline constexpr const char* ImgRepeat = ":/art/frmreal/ImgRepeat.png";  // 20 x 15 repeat one
inline constexpr const char* ImgIntro = ":/art/frmreal/ImgIntro.png";    // 20 x 15 sequential
inline constexpr const char* ImgMute = ":/art/frmreal/ImgMute.png";      // 20 x 15 speaker
inline constexpr const char* ImgMin = ":/art/frmreal/ImgMin.png";        // 13 x 11
inline constexpr const char* ImgExit = ":/art/frmreal/ImgExit.png";      // 12 x 11
inline constexpr const char* Image4 = ":/art/frmreal/Image4.png";        // 225 x 26 button row
}  // namespace frmreal

// File registration window frmlist (307 x 322).
namespace frmlist {
inline constexpr const char* Image1 = ":/art/frmlist/Image1.png";        // 307 x 17 title
inline constexpr const char* Image2 = ":/art/frmlist/Image2.png";        // 193 x 17 heading
inline constexpr const char* Image3 = ":/art/frmlist/Image3.png";        // 85 x 22
inline constexpr const char* Image4 = ":/art/frmlist/Image4.png";        // 289 x 22
inline constexpr const char* ImgAll = ":/art/frmlist/ImgAll.png";        // 25 x 15 add all
inline constexpr const char* ImgOne = ":/art/frmlist/ImgOne.png";        // 25 x 15 add selected
inline constexpr const char* ImgAllDel = ":/art/frmlist/ImgAllDel.png";  // 27 x 19 delete all
inline constexpr const char* ImgOneDel = ":/art/frmlist/ImgOneDel.png";  // 27 x 19 delete one
inline constexpr const char* ImgAlbumOpen = ":/art/frmlist/ImgAlbumOpen.png";  // 25 x 17
inline constexpr const char* ImgAlbumSave = ":/art/frmlist/ImgAlbumSave.png";  // 25 x 17
}  // namespace frmlist

// Play-list window frmlist2.
namespace frmlist2 {
inline constexpr const char* Image1 = ":/art/frmlist2/Image1.png";  // 237 x 17 title
}  // namespace frmlist2

// Directory add window frmdir (257 x 248).
namespace frmdir {
inline constexpr const char* Background = ":/art/frmdir/Background.png";  // 257 x 248
inline constexpr const char* Image1 = ":/art/frmdir/Image1.png";          // 323 x 17 title
inline constexpr const char* imgAll = ":/art/frmdir/imgAll.png";          // 41 x 25 add folder
inline constexpr const char* imgExit = ":/art/frmdir/imgExit.png";        // 41 x 25 close
}  // namespace frmdir

// Shutdown window Down (220 x 176).
namespace down {
inline constexpr const char* ImgExit = ":/art/down/ImgExit.png";      // 13 x 12
inline constexpr const char* Image1 = ":/art/down/Image1.png";        // 220 x 17 title
inline constexpr const char* ImgBatang = ":/art/down/ImgBatang.png";  // 219 x 175 backdrop
}  // namespace down

// Shutdown notice TmrDown.
namespace tmrdown {
inline constexpr const char* Image2 = ":/art/tmrdown/Image2.png";  // 40 x 32
}  // namespace tmrdown

// Information window frmaddinfo: the mouse pointer of its link labels.
namespace frmaddinfo {
inline constexpr const char* LinkCursor = ":/art/frmaddinfo/LinkCursor.png";  // 32 x 32
// its hot spot, the fingertip
inline constexpr int LinkCursorHotX = 10;
inline constexpr int LinkCursorHotY = 1;
}  // namespace frmaddinfo

// The three skins, by `Skin` index: frame 128 x 128, buttons 64 x 64, strip 128 x 1
// (skin 2: 128 x 2, of which only row 0 is read).
namespace skin {
inline constexpr const char* picWin[3] = {":/art/skin/0/picWin.png", ":/art/skin/1/picWin.png",
                                          ":/art/skin/2/picWin.png"};
inline constexpr const char* picBut[3] = {":/art/skin/0/picBut.png", ":/art/skin/1/picBut.png",
                                          ":/art/skin/2/picBut.png"};
inline constexpr const char* PicBack[3] = {":/art/skin/0/PicBack.png", ":/art/skin/1/PicBack.png",
                                           ":/art/skin/2/PicBack.png"};
}  // namespace skin

// The program icon, square, at each size the desktop asks for.
namespace icon {
inline constexpr int sizes[6] = {16, 32, 48, 64, 128, 256};
inline constexpr const char* wavelon[6] = {
    ":/art/icon/wavelon-16.png", ":/art/icon/wavelon-32.png",  ":/art/icon/wavelon-48.png",
    ":/art/icon/wavelon-64.png", ":/art/icon/wavelon-128.png", ":/art/icon/wavelon-256.png"};
}  // namespace icon

}  // namespace wavelon::art
