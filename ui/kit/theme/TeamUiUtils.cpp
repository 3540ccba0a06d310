#include "ui/kit/theme/TeamUiUtils.h"

#include <QString>

#include "platform/Resources.h"

namespace torvek::TeamUiUtils {
namespace {

// The name may have been typed, or sent by another player, so it never adds a folder to the path.
std::string FileName(std::string_view name) {
    return QString::fromUtf8(name).toLower().replace(' ', '_').remove('/').toStdString();
}

}  // namespace

std::string GetTeamLogo(std::string_view logo) {
    return "gfx/teams/ic_team_" + FileName(logo);
}

std::string GetTeamBackground(std::string_view city) {
    const std::string own = "gfx/cities/city_" + FileName(city);
    return Resources::Find(own + ".svg") ? own : "gfx/cities/city_montreal";
}

}  // namespace torvek::TeamUiUtils
