#pragma once

#include <array>

// The fixed texts of the information window.
namespace wavelon::info_texts {

inline constexpr const char* kCaption = "Wavelon Information";
inline constexpr const char* kTabAuthor = "제작자";
inline constexpr const char* kTabProgram = "프로그램 설명";
inline constexpr const char* kTabLinks = "기타/링크";
inline constexpr const char* kFraAuthor = "제작자 정보";
inline constexpr const char* kFraPrg = "Wavelon 정보";
inline constexpr const char* kFrame1 = "자주가는 사이트 링크";
inline constexpr const char* kLabel5 = "문의는 멜로 하세요.........!";

// LblWVinfo, line by line.
inline constexpr std::array<const char*, 11> kProgramLines = {
    "◆ Wavelon(6.2.2)",
    "",
    "◆ 지원하는 파일형식-Ra,Rm,Ram,Mp3,Mp2,Wav,",
    "◆ M3u,Pls,Rmm,Rmj,Au,mid,rmi 등 거의 대부분",
    "◆ 의 음악 파일....",
    "◆ 현재는 음악파일 전문 연주기지만 다음에 나올",
    "버젼에서는 모든 음악파일은 물론, 모든 동영상도",
    "재생할 수 있도록 있도록 할 예정입니다...!",
    "",
    "",
    "◆ Wavelon을 많이 사랑해 주세요...!",
};

// LblAuthor, line by line: the maker's profile (a pen name, not a real person).
inline constexpr std::array<const char*, 10> kAuthorLines = {
    "◆ 제작자 - 바람결 (필명)",
    "◆ 대전",
    "",
    "◆ 작은 음악 도구와 데스크톱 프로그램을 만듭니다.",
    "◆ 소리 파일 형식과 재생 엔진을 공부하고 있습니다.",
    "◆ 제작하게된 동기 - 가볍고 단순한 연주기가 필요했습니다.",
    "앨범을 쉽게 만들고 예약 종료까지 한 창에서",
    "다룰 수 있는 프로그램을 직접 만들어 보았습니다.",
    "◆ 강좌 - forum.example.org 소리 프로그래밍 게시판",
    "▶ E-mail - maker@example.org",
};

}  // namespace wavelon::info_texts
