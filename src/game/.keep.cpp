// Lets an empty library build before its folder has sources.
