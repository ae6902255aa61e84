"""Turns the sources in art/, audio/, locale/ and content/ into the files that the game loads."""
