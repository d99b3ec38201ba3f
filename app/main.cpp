// The game binary: reads the command line and hands over to the way of running it.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/GameOptions.h"
#include "app/RunGame.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const app::ParsedOptions parsed = app::ParseGameOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "zuduvo: " << parsed.error << "\nRun \"zuduvo --help\" for the flags.\n";
    return 2;
  }
  for (const std::string& note : parsed.notes) std::cerr << "zuduvo: " << note << "\n";
  if (parsed.options.help) {
    std::cout << app::GameUsage();
    return 0;
  }
  return app::RunGame(parsed.options);
}
