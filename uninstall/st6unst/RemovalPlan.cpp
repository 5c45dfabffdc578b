#include "uninstall/st6unst/RemovalPlan.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <system_error>

namespace wavelon {

namespace fs = std::filesystem;

namespace {

// removing these last lets a failed run be repeated with the same log and programs
constexpr std::array<const char*, 2> kProgramsBesideLog = {"wavelon-uninstall", "st6unst"};

std::ptrdiff_t depth(const fs::path& path) { return std::distance(path.begin(), path.end()); }

// the entry's place with every link above it resolved; empty when its folder is gone
struct ResolvedPlace {
    fs::path path;
    std::error_code error;
};

ResolvedPlace resolveParent(const fs::path& entry) {
    ResolvedPlace place;
    const fs::path parent = fs::canonical(entry.parent_path(), place.error);
    if (!place.error) place.path = parent / entry.filename();
    return place;
}

bool isGone(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

RemovalPlan planRemoval(const InstallLog& log, const fs::path& logPath) {
    RemovalPlan plan;
    const fs::path prefix = normalisedPath(log.prefix);
    plan.prefix = prefix;
    std::error_code error;
    plan.canonicalPrefix = fs::canonical(prefix, error);
    if (error) {
        plan.error =
            "설치 위치를 찾을 수 없습니다: " + prefix.string() + " (" + error.message() + ")";
        return plan;
    }

    const fs::path logFolder = normalisedPath(fs::absolute(logPath)).parent_path();
    // the install writes the log inside its prefix, beside the player; a log elsewhere
    // names some other folder as its prefix
    const fs::path logPlace = resolveParent(normalisedPath(fs::absolute(logPath))).path;
    if (!strictlyBelow(logPlace, plan.canonicalPrefix)) {
        plan.error = "설치 기록이 그 설치 위치 안에 있지 않습니다: " + prefix.string();
        return plan;
    }
    std::vector<fs::path> lastPlaces;
    for (const char* name : kProgramsBesideLog)
        lastPlaces.push_back(resolveParent(logFolder / name).path);
    lastPlaces.push_back(logPlace);
    std::vector<fs::path> last(lastPlaces.size());

    std::set<fs::path> folders;
    std::vector<DesktopDatabase> databases;
    std::set<fs::path> seen;
    for (const std::string& line : log.entries) {
        const fs::path entry = normalisedPath(line);
        if (!seen.insert(entry).second) continue;
        for (fs::path folder = entry.parent_path(); strictlyBelow(folder, prefix);
             folder = folder.parent_path())
            folders.insert(folder);

        const ResolvedPlace place = resolveParent(entry);
        if (place.error) {
            if (!isGone(place.error)) plan.unchecked.push_back({line, place.error.message()});
            continue;
        }
        if (!strictlyBelow(place.path, plan.canonicalPrefix)) {
            plan.refused.push_back(line);
            continue;
        }

        const fs::file_status status = fs::symlink_status(entry, error);
        if (status.type() == fs::file_type::not_found) continue;
        if (status.type() == fs::file_type::directory) {
            folders.insert(entry);
            continue;
        }
        if (const auto database = databaseFedBy(entry);
            database && std::find(databases.begin(), databases.end(), *database) == databases.end())
            databases.push_back(*database);
        // a status that cannot be read still goes to removal, which then reports why
        const auto lastPlace = std::find(lastPlaces.begin(), lastPlaces.end(), place.path);
        if (lastPlace != lastPlaces.end())
            last[static_cast<std::size_t>(lastPlace - lastPlaces.begin())] = entry;
        else
            plan.files.push_back(entry);
    }

    std::copy_if(last.begin(), last.end(), std::back_inserter(plan.last),
                 [](const fs::path& path) { return !path.empty(); });
    // a folder counts only where it really is one inside the prefix, not a link
    const auto realFolderInside = [&plan](const fs::path& folder) {
        std::error_code statusError;
        const ResolvedPlace place = resolveParent(folder);
        return !place.error && strictlyBelow(place.path, plan.canonicalPrefix) &&
               fs::symlink_status(folder, statusError).type() == fs::file_type::directory;
    };
    std::copy_if(folders.begin(), folders.end(), std::back_inserter(plan.folders),
                 realFolderInside);
    std::copy_if(
        databases.begin(), databases.end(), std::back_inserter(plan.databases),
        [&](const DesktopDatabase& database) { return realFolderInside(database.folder); });
    std::stable_sort(plan.folders.begin(), plan.folders.end(),
                     [](const fs::path& a, const fs::path& b) { return depth(a) > depth(b); });
    return plan;
}

}  // namespace wavelon
