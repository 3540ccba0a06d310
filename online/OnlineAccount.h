#pragma once

namespace torvek::OnlineAccount {

// Hands the hosted back end to the career: its screens' account, its reports, the ends of games that analytics sees,
// and the keys of its files in the shared folder. Call it before the analytics sender is made; what it plugs in lives
// until the process is reset, the keys for good.
void Plug();

}  // namespace torvek::OnlineAccount
