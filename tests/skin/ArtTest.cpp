/*
 * Checks the program's pictures as data: that each loads, has the pixel size expected of it, and
 * is light or dark enough for the text drawn over it. The sizes come from a table in this code,
 * the sampled positions from skinlayout, and the skins' pictures from SkinSet by skin index. A
 * redrawn picture or a changed layout constant can therefore make these tests fail.
 */
#include "resources/Art.h"
#include "skin/SkinLayout.h"
#include "skin/SkinSet.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// One picture and the exact width and height, in pixels, it must have.
struct ArtCase {
    const char* path;
    int width;
    int height;
};

// Each picture at the pixel size of the control that shows it.
const ArtCase artCases[] = {
    {art::frmreal::ImgB, 20, 20},          {art::frmreal::ImgS, 20, 20},
    {art::frmreal::ImgPlay, 20, 20},       {art::frmreal::ImgPause, 20, 20},
    {art::frmreal::ImgN, 20, 20},          {art::frmreal::ImgAOpen, 23, 20},
    {art::frmreal::ImgList2, 30, 19},      {art::frmreal::ImgList, 18, 20},
    {art::frmreal::ImgRandom, 20, 15},     {art::frmreal::ImgRepeat, 20, 15},
    {art::frmreal::ImgIntro, 20, 15},      {art::frmreal::ImgMute, 20, 15},
    {art::frmreal::ImgMin, 13, 11},        {art::frmreal::ImgExit, 12, 11},
    {art::frmreal::Image4, 225, 26},       {art::frmlist::Image1, 307, 17},
    {art::frmlist::Image2, 193, 17},       {art::frmlist::Image3, 85, 22},
    {art::frmlist::Image4, 289, 22},       {art::frmlist::ImgAll, 25, 15},
    {art::frmlist::ImgOne, 25, 15},        {art::frmlist::ImgAllDel, 27, 19},
    {art::frmlist::ImgOneDel, 27, 19},     {art::frmlist::ImgAlbumOpen, 25, 17},
    {art::frmlist::ImgAlbumSave, 25, 17},  {art::frmlist2::Image1, 237, 17},
    {art::frmdir::Background, 257, 248},   {art::frmdir::Image1, 323, 17},
    {art::frmdir::imgAll, 41, 25},         {art::frmdir::imgExit, 41, 25},
    {art::down::ImgExit, 13, 12},          {art::down::Image1, 220, 17},
    {art::down::ImgBatang, 219, 175},      {art::tmrdown::Image2, 40, 32},
    {art::frmaddinfo::LinkCursor, 32, 32}, {art::skin::picWin[0], 128, 128},
    {art::skin::picWin[1], 128, 128},      {art::skin::picWin[2], 128, 128},
    {art::skin::picBut[0], 64, 64},        {art::skin::picBut[1], 64, 64},
    {art::skin::picBut[2], 64, 64},        {art::skin::PicBack[0], 128, 1},
    {art::skin::PicBack[1], 128, 1},       {art::skin::PicBack[2], 128, 2},
};

TEST(Art, EveryPictureLoadsAtItsControlsSize) {
    for (const ArtCase& c : artCases) {
        const QImage image(QString::fromLatin1(c.path));
        // A missing or undecodable picture gives a null image of size 0 by 0; checking that first
        // tells it apart from one of the wrong size.
        EXPECT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
    }
    // The two icon arrays run in parallel: entry i of the names must be a square picture whose
    // side is entry i of the sizes.
    for (size_t i = 0; i < std::size(art::icon::sizes); ++i) {
        const QImage icon(QString::fromLatin1(art::icon::wavelon[i]));
        EXPECT_EQ(icon.size(), QSize(art::icon::sizes[i], art::icon::sizes[i]))
            << art::icon::wavelon[i];
    }
}

// The caption and the skin buttons' captions are black, the main window's labels white
// and yellow on the background: each skin must keep both readable.
TEST(Art, EverySkinKeepsBlackTextOnLightPiecesAndLightTextOnDarkBackground) {
    using namespace skinlayout;
    const SkinSet skins;
    for (int skin = 0; skin < skinCount; ++skin) {
        const QImage& frame = skins.picWin(skin);
        // The rows run from 2 to titleHeight - 2, leaving out the top two and the last. Lightness
        // goes from 0 to 255 and is the mean of the largest and smallest colour channel: (200,
        // 160, 120) gives (200 + 120) / 2 = 160 and passes, while exactly 150 fails.
        for (int row = 2; row < titleHeight - 1; ++row)
            EXPECT_GT(QColor(frame.pixel(titleFillColumn.x(), row)).lightness(), 150)
                << "skin " << skin << " title row " << row;
        const QImage& buttons = skins.picBut(skin);
        // Each of the three button states is sampled at one pixel, halfway down its face in the
        // fill column.
        for (int row : {faceNormalRow, facePressedRow, faceDisabledRow})
            EXPECT_GT(QColor(buttons.pixel(faceFillX, row + faceHeight / 2)).lightness(), 150)
                << "skin " << skin << " face row " << row;
        const QImage& strip = skins.picBack(skin);
        // The strip is checked in every column of a single row, since light text may lie over any
        // part of it. The limit is strict here too: 109 passes and 110 fails.
        for (int x = 0; x < stripWidth; ++x)
            EXPECT_LT(QColor(strip.pixel(x, stripRow)).lightness(), 110)
                << "skin " << skin << " strip column " << x;
    }
}

TEST(Art, TheThreeSkinsDiffer) {
    const SkinSet skins;
    // QImage compares size and pixels, not identity, so the same picture stored under two skins
    // would be caught.
    EXPECT_NE(skins.picWin(0), skins.picWin(1));
    EXPECT_NE(skins.picWin(1), skins.picWin(2));
    EXPECT_NE(skins.picBack(0), skins.picBack(2));
    EXPECT_NE(skins.picBut(0), skins.picBut(1));
}

}  // namespace
}  // namespace wavelon
