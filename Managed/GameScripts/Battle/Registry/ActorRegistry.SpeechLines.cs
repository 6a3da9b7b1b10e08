// The lines the battle's actors say, shown by the speech bubbles of the marker layer over the
// speaker for the line's time; each speaker keeps its bubble under its actor id. The battle's
// set-up makes the layer's bubbles ready (the layer hands out only bubbles it holds). Without the
// layer or its bubble template nothing shows.
using GameScripts.Overlays;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // World units above the speaker's position.
        public const float SpeechHeightOffset = 120f;
        public const int PreloadedSpeechBubbles = 4;

        // A layer that holds bubbles already keeps them.
        public virtual void PreloadSpeechBubbles(int count)
        {
            SpeechBubbleManager bubbles = SpeechBubbles();
            if (bubbles != null && (bubbles.bubbles == null || bubbles.bubbles.Count == 0))
                bubbles.Prewarm(count);
        }

        public virtual void ShowSpeechLine(long speakerId, Transform speaker, SpeechLine line, int facing)
        {
            SpeechBubbleManager bubbles = SpeechBubbles();
            if (bubbles != null && speaker != null && line != null)
                bubbles.Say(SpeechKey(speakerId), line.lineText, line.durationSeconds * 1000L, speaker, SpeechHeightOffset, facing);
        }

        public virtual void HideSpeechLine(long speakerId)
        {
            SpeechBubbleManager bubbles = SpeechBubbles();
            if (bubbles != null)
                bubbles.HideByKey(SpeechKey(speakerId));
        }

        SpeechBubbleManager SpeechBubbles()
        {
            GameObject layer = GetMarkerLayer();
            return layer != null ? layer.GetComponent<SpeechBubbleManager>() : null;
        }

        static int SpeechKey(long speakerId) { return speakerId.GetHashCode(); }
    }
}
