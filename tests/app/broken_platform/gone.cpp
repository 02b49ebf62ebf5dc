// A library the broken platform plugin needs and cannot find at run time.
int StartupGoneLibrary()
{
    return 1;
}
