#pragma once

namespace wavelon::uninstall_texts {

inline constexpr const char* kCaption = "Wavelon 제거";
inline constexpr const char* kLabel1 = "Wavelon 을 제거하는 중입니다....";
inline constexpr const char* kLabel2 = "잠시만 기다려 주십시오.......!";
inline constexpr const char* kQuestion = "Wavelon 을 삭제하시겠습니까..?";
inline constexpr const char* kQuestionTitle = "Wavelon 제거하기";
// the removal tool beside the program is missing or cannot run
inline constexpr const char* kToolNotStarted = "제거 도구를 시작할 수 없습니다:";

}  // namespace wavelon::uninstall_texts
