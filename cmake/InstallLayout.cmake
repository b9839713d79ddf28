# Where `cmake --install` puts things, below any prefix: Debian's layout for
# games. The game finds its data from its own folder through the relative
# path between the two, so an installed tree runs wherever it is moved.
set(THIRTEEN_INSTALL_BINDIR "games" CACHE STRING "Folder of the programs, below the prefix")
set(THIRTEEN_INSTALL_DATADIR "share/games/thirteen" CACHE STRING
    "Folder of the game's data, below the prefix")
file(RELATIVE_PATH THIRTEEN_INSTALLED_DATA_FROM_BINDIR
     /prefix/${THIRTEEN_INSTALL_BINDIR} /prefix/${THIRTEEN_INSTALL_DATADIR})
