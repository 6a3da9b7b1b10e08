// The monster's speech: both line lists come from its record's speech ids; while it acts it says a
// periodic line now and then and an event line when it starts a skill attack, shown over it by the
// registry. A removed monster's running action and line are dropped.
using System;

namespace GameScripts.Battle
{
    public partial class MonsterAiController
    {
        public readonly SpeechLineSet speech = new SpeechLineSet();
        // DrawUpTo as the picks take it, made once: every frame asks for the due line.
        Func<float, float> drawUpTo;

        public void LoadSpeechLines(string text) { LoadSpeech(text, false); }

        public void LoadEventSpeechLines(string text) { LoadSpeech(text, true); }

        void LoadSpeech(string text, bool events)
        {
            speech.Load(string.IsNullOrEmpty(text) ? null : ParseIdList(text), BattleTableSet.Instance.SpeechLines, events, Now());
        }

        void SayDueLine() { Say(speech.PickDue(Now(), Draw())); }

        void SayEventLine() { Say(speech.PickEvent(Now(), Draw())); }

        Func<float, float> Draw() { return drawUpTo ?? (drawUpTo = DrawUpTo); }

        float DrawUpTo(float total)
        {
            if (random == null)
                random = AiRandom.FromEngine();
            return random.Range(0f, total);
        }

        void Say(SpeechLine line)
        {
            if (line != null && EnsureRegistry() != null)
                actorRegistry.ShowSpeechLine(actorId, TransformGetter(), line, GetFacingSign());
        }

        public void ClearPendingAction()
        {
            busy = false;
            idleMs = 0f;
            if (EnsureRegistry() != null)
                actorRegistry.HideSpeechLine(actorId);
        }
    }
}
