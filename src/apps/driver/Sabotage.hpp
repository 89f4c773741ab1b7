#pragma once

#include "engine/device/PreferenceStore.hpp"
#include "engine/device/Window.hpp"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

/// Faults that the tests of the long runs in tools/ put into the game on purpose, so as to show that each run
/// notices them. `TROVELLE_SABOTAGE` names one; without it, none is ever on. They live in the driver, never
/// in the game; the unit tests that tools/fuzz runs call the readers of outside text through them too:
///
/// | fault | the game |
/// |---|---|
/// | `crash` | dies of a bad memory access at the 30th random gesture after a start |
/// | `hang` | stops answering once it has started |
/// | `forget` | puts the player's coins back to 0 at every start |
/// | `bonus` | gives the player 1,000 coins at every start |
/// | `favours` | drops every favour offered or under way at every start |
/// | `stock` | takes back the last piece of furniture unlocked at every start |
/// | `badges` | turns every badge of what the player has not yet looked at the other way at every start |
/// | `unsaved` | writes nothing to the disk while it plays, only when it quits |
/// | `background` | writes nothing to the disk while it plays, only when it goes to the background or quits |
/// | `lag` | says it has written each commit, which reaches the disk only as the next starts, or at a
/// pause |
/// | `torn` | writes each commit in two halves, so that a death in between leaves half of it on the disk; the
/// first life on a played save dies there once |
/// | `numb` | once a spell of random play ends, takes no touch until it starts again |
/// | `numbworld` | once a spell of random play ends, takes a touch only in the top strip of the screen |
/// | `numb:NAME` | once random play ends, does nothing at a tap on the HUD's button of that name, such as
/// `numb:Map` |
/// | `vanish` | leaves cleanly by itself at the 30th random gesture after a start |
/// | `stuck` | once a spell of random play ends, lets no touch reach the HUD or the world, and leaves at
/// the back key |
/// | `careless` | keeps no copy of a damaged record that it sets aside at a start |
/// | `wipe` | drops the player's settings and gifts, kept outside the save list, at a start that sets a
/// damaged save list aside | | `quiet` | drops a damaged record at a start without a word or a copy | |
/// `hollow` | takes every outside text that the unit tests of tools/fuzz read, and applies nothing | | `mute`
/// | refuses what it refuses of those texts without a line in the log | | `partial` | plays with the values
/// that it can read of a save list that it refuses, and makes what changes it can of a cheat that it refuses
/// | | `endless` | plays on a macro when it is stopped |
///
/// `hang` also stops a reader of outside text for good.
namespace driver::Sabotage {

/// A reader of a text from outside the game, as the unit tests of tools/fuzz call it: whether it took the
/// text.
using Reader = std::function<bool(const std::string& text)>;

/// The named fault, when that is the one on.
bool Is(std::string_view name);
/// The folder that the game keeps its data in: the given one, or for `unsaved` a copy of it that only a clean
/// quit brings back, for `background` also a pause, for `lag` also the next commit, and for `torn` each
/// commit in two halves.
std::filesystem::path PlayedFolder(const std::filesystem::path& data);
/// At each start of the game, before it runs its first frame.
void OnStart();
/// Once the game has started.
void OnStarted();
/// After a clean quit has written everything.
void OnQuit();
/// Once the game has gone to the background.
void OnPaused();
/// Whether the commit being told of is the game's own, not one that a fault makes.
bool IsGamesCommit();
/// At each stage of each of the game's commits of the save, with what it writes, once it is noted.
void OnCommit(engine::PreferenceStore::CommitStage stage, const engine::PreferenceStore::Values& values,
              const std::set<std::string>& keys);
/// Before each gesture of random play.
void OnRandomGesture();
/// When a spell of random play that goes nowhere in particular has ended.
void OnRandomPlayEnded();
/// Whether the game gets the event, or a fault swallows it.
bool Lets(const engine::WindowEvent& event);
/// Reads with the reader, as the fault that is on breaks it.
bool Read(const Reader& reader, const std::string& text);
/// Restores a backup of the save, as the fault that is on breaks it.
bool RestoreBackup(const std::string& backup);
/// Redeems a cheat of the given name, as the fault that is on breaks it: whether it was counted.
bool RedeemCheat(const std::string& cheat, const std::string& name);
/// Stops a macro, unless a fault plays it on.
void StopMacro(const std::function<void()>& stop);

} // namespace driver::Sabotage
