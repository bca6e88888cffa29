// Script files: the path a name stands for, the file's lines and bytes, the run command.
#include <string>

#include "fuzz_input.h"
#include "orvessa/script_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto f = fuzz::fields(data, size, 3);
  const std::string temp = orvessa::temp_folder(std::string(f[1]));
  FUZZ_CHECK(!temp.empty() && temp.back() == '\\');
  const std::string path = orvessa::resolve_script_path(f[0], temp, [&](const std::string& folder) {
    return folder.size() % 2 == 0;  // some folders exist, some do not
  });
  (void)orvessa::run_script_command(path);

  std::size_t line_bytes = 0;
  for (const std::string& line : orvessa::split_lines(f[2])) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    line_bytes += line.size();
  }
  FUZZ_CHECK(line_bytes <= f[2].size());
  const std::string bytes = orvessa::script_file_bytes(f[2]);
  FUZZ_CHECK(bytes.size() >= 2 && bytes.ends_with("\r\n"));
  return 0;
}
