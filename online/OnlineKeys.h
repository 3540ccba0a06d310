#pragma once

// The files that the online account keeps in the shared folder, beside what all careers share: its identity at the
// hosted back end, the multiplayer account, the friends played and the last tournament read.
namespace torvek::OnlineKeys {

// Lists them in the career's table of keys, so that every program that opens a data folder reads them as the game
// does. The game registers them as it plugs the account in; a program that only plays careers calls this itself.
void Register();

}  // namespace torvek::OnlineKeys
