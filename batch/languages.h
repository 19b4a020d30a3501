// The languages tokalike-batch compares: their names, programs and file
// extensions, from the one list of them (lang/languages.txt, made into
// language_rows.h by the build).
#pragma once

#include <string>
#include <vector>

struct BatchLanguage {
    const char* bl_name;            // what LANG is, and the folder lang/<name>
    const char* bl_program;         // the program run for it
    const char* bl_display;         // its name in messages
    const char* bl_names[8];        // the name and its aliases; null after the last
    const char* bl_extensions[16];  // with the dot; null after the last
};

// The language that `name` or one of its aliases names, in either letter
// case (JS, TypeScript), or null.
const BatchLanguage* find_language(const std::string& name);

// The names in the order of the list, joined for messages ("m2, pascal
// or text").
std::string language_names();

// The extensions of a language, with the dot.
std::vector<std::string> language_extensions(const BatchLanguage& language);

// The language whose list holds the extension (with the dot, in either
// case), or null.
const BatchLanguage* language_of_extension(const std::string& extension);

// The language a mistyped name most likely means ("Python", "python3",
// "py", ".java"), or null when nothing is close.
const BatchLanguage* likely_language(const std::string& word);
