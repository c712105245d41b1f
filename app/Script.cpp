/*
 * Reads a script's text and cuts it into commands without knowing any verb. Parse works line by
 * line: it drops the comment, trims, splits off the verb and then separates the words. A Script is
 * returned only if every line could be split.
 */
#include "app/Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
std::string Trim(const std::string& s) {
    // The file is opened in binary mode, so a line ending in CRLF still carries its '\r' here.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

std::optional<std::string> Script::ReadFile(const std::string& path, std::string& error) {
    // With an error code the folder test does not throw; if it fails, the open below decides.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "script " + path + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    // Read in pieces up to one byte past the limit: a device or a pipe may never end.
    std::string text;
    char buf[65536];
    // gcount decides, not the stream state, because a short last piece sets the fail bit yet holds
    // data. After 256 full pieces the size equals the limit, so one more read shows whether
    // anything follows.
    while (text.size() <= MAX_BYTES && in.read(buf, sizeof buf).gcount() > 0)
        text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_BYTES) {
        error = "script " + path + " is larger than " + std::to_string(MAX_BYTES >> 20) + " MiB";
        return std::nullopt;
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    return text;
}

std::optional<Script> Script::Parse(const std::string& text, ScriptError& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line;
        bool quoted = false;
        for (char c : raw) {  // '#' outside quotes starts a comment
            if (c == '"') quoted = !quoted;
            if (c == '#' && !quoted) break;
            line += c;
        }
        if (quoted) {
            error = {lineNo, "unterminated quote"};
            return std::nullopt;
        }
        line = Trim(line);
        if (line.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        size_t sp = line.find_first_of(" \t");
        cmd.verb = line.substr(0, sp);
        cmd.rest = sp == std::string::npos ? "" : Trim(line.substr(sp));
        std::string word;
        // `any` tells an empty quoted word from no word: "" yields an empty argument, while two
        // blanks in a row yield nothing. Quotes may open inside a word, so a"b c"d becomes the one
        // word ab cd.
        bool inQuote = false, any = false;
        for (char c : cmd.rest) {
            if (c == '"') {
                inQuote = !inQuote;
                any = true;
            } else if ((c == ' ' || c == '\t') && !inQuote) {
                if (any) cmd.args.push_back(word);
                word.clear();
                any = false;
            } else {
                word += c;
                any = true;
            }
        }
        if (any) cmd.args.push_back(word);
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}
