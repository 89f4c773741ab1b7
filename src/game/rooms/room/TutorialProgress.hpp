#pragma once

/// What the rooms need to know of the tutorial. Where the scene has none, it counts as finished.
namespace trovelle::TutorialProgress {

bool BuyFinished();
bool AllBlocksFinished();
/// Which of a room's tutorial maps is in use until buying has been learnt.
int TutorialDecos();

} // namespace trovelle::TutorialProgress
