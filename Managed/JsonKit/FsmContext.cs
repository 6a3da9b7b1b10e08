namespace JsonKit
{
    /// <summary>What a scanner state handler reads and sets.</summary>
    sealed class FsmContext
    {
        public JsonScanner Scanner;
        public bool ReturnNow;      // a token is complete
        public int NextState;
        public int ResumeState;     // the string state to go back to after an escape sequence
    }
}
