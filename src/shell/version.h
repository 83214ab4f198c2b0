#pragma once
// The installed version of the program, "a.b.c": the About box shows it and the
// version checks read it from there.
namespace shell {

inline constexpr const char* WersjaProgramu = "1.8.170";

}  // namespace shell
