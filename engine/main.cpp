// Process entry: start the engine and the game, run frames until asked to quit.
int main()
{
    return 0;
}
