// The game's waits in seconds, each counted from the start of its phase
// (the intro's from the start of the program). The sequencer acts on them
// and the view shows the steps of the intro and the opening by them.
#pragma once

namespace lestvomat::timetable {

// The intro: the splash pictures come and go, then the backdrop, then the menu.
inline constexpr double kLogo1From = 1.2, kLogo2From = 4.3, kLogosGo = 7.5;
inline constexpr double kLogo3Goes = 13.5;  // and the backdrop comes
inline constexpr double kIntroEnds = 24;

// A new game: the menu leaves, then the opening's four steps.
inline constexpr double kMenuLeaves = 0.7;
inline constexpr double kTitleGoes = 2.8, kFirstBackgroundGoes = 4.5, kSecondBackgroundComes = 6.2;
inline constexpr double kFirstQuestion = 8.8;

inline constexpr double kReveal = 6.5;
inline constexpr double kSuspensePerQuestion = 0.4;  // the suspense grows with the question
inline constexpr double kNextQuestion = 5.3;
inline constexpr double kControlBack = 1.7;
inline constexpr double kControlBackAfterInversion = 1.0;
inline constexpr double kVotesShow = 9.4;

}  // namespace lestvomat::timetable
