// The program that the start soak starts: it ends as soon as Wine has loaded it.
int main() { return 0; }
