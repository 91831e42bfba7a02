/*
 * Runs the bake from the command line: parses the options, bakes into memory, then writes the
 * pack. Errors go to stderr and end in a nonzero exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "baker.h"
#include "engine/pack.h"

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"Checks the content sources and bakes them into one pack"};
  std::string assets, out;
  app.add_option("--assets", assets, "the assets folder")->required();
  app.add_option("--out", out, "the pack to write")->required();
  // The macro itself returns from Run on bad options or a help request, with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  engine::Assets content;
  bake::Diagnostics diag;
  if (!bake::Bake(assets, content, diag)) {
    for (const auto& e : diag.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    // Error throws on reaching the limit, so a full list means that the bake was cut short.
    if (static_cast<int>(diag.errors().size()) >= bake::Diagnostics::kDefaultLimit)
      std::fprintf(stderr, "stopped after %d errors\n", bake::Diagnostics::kDefaultLimit);
    return 1;
  }
  std::string error;
  if (!engine::WritePack(content, out, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A fault the checks did not foresee still ends the bake with its reason, not an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake: %s\n", e.what());
    return 1;
  }
}
