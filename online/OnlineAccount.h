#pragma once

namespace torvek::OnlineAccount {

// Hands the hosted back end to the career: its screens' account, its reports, and the ends of games that analytics
// sees. Call it before the analytics sender is made; what it plugs in lives until the process is reset.
void Plug();

}  // namespace torvek::OnlineAccount
