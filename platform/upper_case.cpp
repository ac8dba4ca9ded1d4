/*
 * Upper-cases only the ASCII letters a to z; every other byte passes through unchanged.
 */
#include "platform/upper_case.h"

char UpperCaseByte(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

std::string UpperCase(std::string text) {
    for (char& byte : text) byte = UpperCaseByte(byte);
    return text;
}
