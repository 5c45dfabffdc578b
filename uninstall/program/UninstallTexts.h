#pragma once

namespace wavelon::uninstall_texts {

inline constexpr const char* kCaption = "Wavelon 제거";
inline constexpr const char* kLabel1 = "Wavelon 을 제거하는 중입니다....";
inline constexpr const char* kLabel2 = "잠시만 기다려 주십시오.......!";
inline constexpr const char* kQuestion = "Wavelon 을 삭제하시겠습니까..?";
inline constexpr const char* kQuestionTitle = "Wavelon 제거하기";
// the notice once the removal tool has ended: everything is gone
inline constexpr const char* kDoneLabel1 = "Wavelon 을 제거했습니다....";
inline constexpr const char* kDoneLabel2 = "이 창을 닫아 주십시오.......!";
// the notice once the removal tool has ended with something left; its report follows
inline constexpr const char* kFailedLabel1 = "Wavelon 을 모두 제거하지 못했습니다....";
inline constexpr const char* kFailedLabel2 = "남은 항목은 아래와 같습니다.......!";
// in place of the report when the tool ended without one (killed, crashed)
inline constexpr const char* kToolEndedWithoutReport = "제거 도구가 도중에 끝났습니다.";
// the removal tool beside the program is missing or cannot run
inline constexpr const char* kToolNotStarted = "제거 도구를 시작할 수 없습니다:";

}  // namespace wavelon::uninstall_texts
