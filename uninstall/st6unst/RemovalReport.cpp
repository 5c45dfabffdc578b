/*
 * Builds the user's text from the plan and the result: each non-empty list adds a heading and its
 * indented entries, in a fixed order, and empty ones add nothing.
 */
#include "uninstall/st6unst/RemovalReport.h"

namespace wavelon {

namespace {

void appendProblems(std::string& text, const char* heading,
                    const std::vector<RemovalProblem>& problems) {
    if (problems.empty()) return;
    text += heading;
    for (const RemovalProblem& problem : problems)
        text += "\n  " + problem.path + " (" + problem.reason + ")";
    text += "\n";
}

}  // namespace

std::string describeRemoval(const RemovalPlan& plan, const RemovalResult& result) {
    std::string text;
    appendProblems(text, "다음 항목을 확인하지 못했습니다:", plan.unchecked);
    appendProblems(text, "다음 항목을 제거하지 못했습니다:", result.failures);
    appendProblems(text, "다음 목록을 새로 만들지 못했습니다:", result.notRefreshed);
    // Refused entries are plain strings with no reason of their own, so the heading gives it for
    // all of them and appendProblems() cannot take them.
    if (!plan.refused.empty()) {
        text += "설치 위치 밖을 가리키므로 건너뛴 항목:";
        for (const std::string& line : plan.refused) text += "\n  " + line;
        text += "\n";
    }
    if (result.keptForRetry)
        text += "다시 제거할 수 있도록 제거 프로그램과 설치 기록을 남겨 두었습니다.\n";
    return text;
}

std::string usageText() { return "사용법: st6unst -n <설치 기록 파일>\n"; }

}  // namespace wavelon
