// Keeps the library from being empty; the layer's first source file replaces it.
