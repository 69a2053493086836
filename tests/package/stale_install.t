package.install checks each file it expects against the list of what its
own install wrote, the install's manifest, not against what the prefix
holds: a file that an earlier install left in the prefix cannot stand in for
one that this install leaves out. Here the prefix holds such a file, and the
check is asked for it:

  $ mkdir -p prefix/share/earlier
  $ touch prefix/share/earlier/left-over
  $ cmake -DBUILD_DIR="$BUILD_DIR" -DPREFIX="$PWD/prefix" -DFILES=share/earlier/left-over -P "$TESTDIR/install.cmake" > log 2>&1
  [1]
  $ grep -A1 'not installed under' log | grep -o 'share/earlier/left-over'
  share/earlier/left-over
