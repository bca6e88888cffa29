// TOrvex script files: writing them and making AutoCAD run them.
#include <optional>

#include "orvessa/key_names.h"
#include "orvessa/script_file.h"
#include "orvex.h"
#include "registry_access.h"
#include "win_handles.h"

using namespace orvessa;
using namespace orvessa::win;

namespace {

// TEMP is used only when it fits the 256-byte buffer. When it does not, GetEnvironmentVariable
// returns the needed size including the zero, so n above 255 means nothing was copied. Both cases
// go through temp_folder.
std::string temp_directory() {
  char buf[256] = {};
  const DWORD n = ::GetEnvironmentVariableA("TEMP", buf, sizeof buf);
  if (n == 0 || n > 255) return temp_folder(std::nullopt);  // unset, or longer than 255 bytes
  return temp_folder(std::string(buf, n));
}

// The file name is resolved against the temp folder, with folder_exists passed in so the resolving
// rule can check folders.
std::string script_path(const std::string& file_name) {
  return resolve_script_path(file_name, temp_directory(), [](const std::string& f) { return folder_exists(f); });
}

// The system allocates the message text, which is freed with LocalFree, and trailing CR, LF and
// spaces are cut. When no text is found, the message is "error " plus the code, for example "error
// 5".
std::string system_message(DWORD code) {
  char* text = nullptr;
  const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string out = n && text ? std::string(text, n) : "error " + std::to_string(code);
  if (text) ::LocalFree(text);
  while (!out.empty() && (out.back() == '\r' || out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

[[noreturn]] void fail_write(const std::string& path) {
  // Called right after the failing file call, so GetLastError still holds that call's code.
  throw OrvexError("The script file \"" + path + "\" could not be written: " + system_message(::GetLastError()));
}

// The file functions would stop at a NUL and use a shorter name than the one given.
void refuse_nul(const std::string& file_name) {
  if (file_name.find('\0') != std::string::npos)
    throw OrvexError("The script file name holds a NUL character; no file was used.");
}

}  // namespace

void TOrvex::Ac_MakeScript(const std::string& file_name, const std::string& value) {
  refuse_nul(file_name);
  const std::string path = script_path(file_name);
  const std::string bytes = script_file_bytes(value);
  // CREATE_ALWAYS replaces an existing file and empties it; share mode 0 keeps others from opening
  // the file until the handle closes.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) fail_write(path);
  std::size_t done = 0;
  // WriteFile may write less than asked, so the loop continues from the bytes already written; a
  // zero count is treated as failure so the loop cannot spin.
  while (done < bytes.size()) {
    DWORD written = 0;
    if (!::WriteFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
        written == 0)
      fail_write(path);
    done += written;
  }
}

bool TOrvex::Ac_RunScript(const std::string& file_name) {
  refuse_nul(file_name);
  const std::string path = script_path(file_name);
  if (!file_exists(path) || !IsLinked()) return false;
  const std::string run = run_script_command(path);
  // Check before anything goes out, so a path too long to deliver sends nothing at all.
  if (!deliverable(run)) {
    throw OrvexError("The script path is too long to be typed into AutoCAD's command line: " + path);
  }
  // The prelude goes out first, then the run command, both through Deliver.
  Deliver(kRunScriptPrelude);
  Deliver(run);
  return true;
}
