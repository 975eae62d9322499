#pragma once
// The messages the game's objects send each other (SceneObject::SendByName)
// and the timed calls they set themselves (CallLater, CallEvery), each named
// once here: a misspelt one does not compile, and a search for one finds every
// sender and every receiver. Each reaches the receiver's OnMessage with the
// value it was sent with (0 for a timed call).

#include <string_view>

namespace tw::Message {

// To whatever a shell, a skill shot or a mine hit: the damage dealt.
inline constexpr std::string_view ApplyPlayDamage = "ApplyPlayDamage";
// A debris piece's lifetime is over: it goes back to its pool.
inline constexpr std::string_view BackToPool = "BackToPool";
// An uncollected pickup's lifetime is over: it goes.
inline constexpr std::string_view DestroyThis = "DestroyThis";
// An enemy's check of how far the player is (repeating).
inline constexpr std::string_view DistanceAndPlayer = "DistanceAndPlayer";
// A TNT enemy's fuse: first the warning, then the blast.
inline constexpr std::string_view TNTExplodeWait = "TNTExplodeWait";
inline constexpr std::string_view TNTExplode = "TNTExplode";
// An enemy's steering picks a new heading (repeating).
inline constexpr std::string_view ResetDirection = "ResetDirection";
// The battle is over, a while after the last enemy or the player's tank fell:
// the result screen opens.
inline constexpr std::string_view GameOver = "GameOver";
// The battle scene's start, a moment after it loaded.
inline constexpr std::string_view StartGame = "StartGame";
// To an open shop: the gold or the upgrades it shows changed.
inline constexpr std::string_view Refresh = "Refresh";
// The advertising bridge asks for a video again after a failed load.
inline constexpr std::string_view RequestVideo = "RequestVideo";

// To every object: the interface's language changed; texts and language-sized widgets follow.
inline constexpr std::string_view LanguageChanged = "LanguageChanged";

}  // namespace tw::Message
