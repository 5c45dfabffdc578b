#pragma once

#include <string_view>

// Fixed texts that the core puts on the main window.
namespace wavelon::texts {

inline constexpr std::string_view kPausedCaption = "일시정지..!!";
inline constexpr std::string_view kStoppedPrefix = "정지 : ";
inline constexpr std::string_view kStoppedRate = "00.0Kbps/스테레오";
inline constexpr std::string_view kStereo = "스테레오";
inline constexpr std::string_view kMono = "모노";
inline constexpr std::string_view kTitlePrefix = "곡 명 - ";
inline constexpr std::string_view kAuthorOpen = "  [만든이:";
inline constexpr std::string_view kAuthorClose = "]";
inline constexpr std::string_view kRightsOpen = "  [저작권:";
inline constexpr std::string_view kRightsClose = "]       ";
inline constexpr std::string_view kNoInformation = "정보가 없습니다..";
inline constexpr std::string_view kIdleCaption = "Wavelon(6.2.2)";
inline constexpr std::string_view kStoppedCaption = "Wavelon";
inline constexpr std::string_view kKbps = "Kbps";
// the clock's designators: the interface is Korean whatever the locale
inline constexpr std::string_view kMorning = "오전";
inline constexpr std::string_view kAfternoon = "오후";
inline constexpr std::string_view kNumberSeparator = " /";
// an entry that cannot be played: [kNoSoundOutput or kDamaged] + file name + kCannotPlay,
// then the gap before the scrolling text comes round again
inline constexpr std::string_view kNoSoundOutput = "소리를 낼 장치가 없어 ";
inline constexpr std::string_view kDamaged = "손상된 ";
inline constexpr std::string_view kCannotPlay = " 파일을 연주할 수 없습니다";
inline constexpr std::string_view kNoticeGap = "       ";
// a stream: its station where a file's rights stand; when it fails, its address and
inline constexpr std::string_view kStationOpen = "  [방송국:";
inline constexpr std::string_view kStationClose = "]       ";
inline constexpr std::string_view kStreamUnavailable = " 방송에 연결할 수 없습니다";
inline constexpr std::string_view kStreamLost = " 방송이 끊겼습니다";

}  // namespace wavelon::texts
