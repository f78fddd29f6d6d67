// One command-line argument read as an option: "--name=value" carries its own
// value; "--name" alone may take the next argument as its value.
#pragma once

#include <string>

namespace simhost {

struct OptionArg {
    std::string name;   // "--name", or the whole argument when it is no option
    std::string value;  // what followed '='
    bool hasValue = false;
};

inline OptionArg ReadOptionArg(const std::string& text) {
    OptionArg a{text, "", false};
    if (size_t eq = text.find('='); text.rfind("--", 0) == 0 && eq != std::string::npos)
        a = {text.substr(0, eq), text.substr(eq + 1), true};
    return a;
}

}  // namespace simhost
