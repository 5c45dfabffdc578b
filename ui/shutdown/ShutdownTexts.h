#pragma once

// The fixed texts of the shutdown window, its notice and its menu item.
namespace wavelon::shutdown_texts {

// the window has no title bar; kept for the taskbar and window lists
inline constexpr const char* kDownCaption = " 시스템 종료하기";
inline constexpr const char* kNoticeCaption = "Wavelon 자동종료";
inline constexpr const char* kNoticeLabel3 = "최강의 멀티미디어 플레이어.!!";
inline constexpr const char* kNoticeLabel1 = "컴퓨터를 자동 종료하는 중입니다....!";
inline constexpr const char* kNoticeLabel2 = "잠시만 기다리세요...!";
inline constexpr const char* kChkDown = "타이머 예약";
inline constexpr const char* kChkDownTip =
    "여기에 체크표시를 하고 아래에서 종료시간을 설정하면 지정된 시간에 윈도우즈가 종료되며 전원이 "
    "꺼집니다.(ATX POWER 만 해당됨)";
inline constexpr const char* kFrame1 = "컴퓨터 자동종료";
inline constexpr const char* kCmdOK = "확인";
inline constexpr const char* kOptLog = "다른 사용자로 로그온";
inline constexpr const char* kOptReboot = "시스템 재시작";
inline constexpr const char* kOptDown = "시스템 종료";
inline constexpr const char* kLabel3 = "컴퓨터 종료, 자동종료 ";
inline constexpr const char* kShutdownQuestion =
    "컴퓨터를 종료합니다..맞으면 확인을 눌러주세요...!";
inline constexpr const char* kShutdownTitle = "Wavelon 컴퓨터 종료";
inline constexpr const char* kRebootQuestion =
    "컴퓨터를 재시작합니다..맞으면 확인을 눌러주세요...!";
inline constexpr const char* kRebootTitle = "Wavelon 컴퓨터 재시작";
// caption of mnuexit while Down is hidden
inline constexpr const char* kMenuOpen = "타이머 & 컴퓨터 종료";
// caption of mnuexit once Down has been shown
inline constexpr const char* kMenuClose = "타이머 창 닫기";

// the first line of the box for a refused request, by request
inline constexpr const char* kPowerOffFailed = "컴퓨터를 종료하지 못했습니다.";
inline constexpr const char* kRebootFailed = "컴퓨터를 재시작하지 못했습니다.";
inline constexpr const char* kLogOffFailed = "로그오프하지 못했습니다.";
// its second line, by the system's reason
inline constexpr const char* kNoBusReason = "시스템 서비스에 연결할 수 없습니다.";
inline constexpr const char* kNoServiceReason = "전원을 관리하는 서비스가 없습니다.";
inline constexpr const char* kNotPermittedReason = "이 작업을 할 권한이 없습니다.";
inline constexpr const char* kRefusedReason = "시스템이 요청을 거절했습니다.";

}  // namespace wavelon::shutdown_texts
