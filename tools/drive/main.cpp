#include <iostream>

#include "drive/Driver.h"

int main(int argc, char** argv) try {
  using namespace tavomi::drive;

  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) return 0;

  Driver driver(*options);
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Execute(line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tavomi-drive: " << error.what() << '\n';
  return 1;
}
