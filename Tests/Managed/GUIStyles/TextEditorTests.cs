// The text editor on its own: cursor moves and their clamps, class runs, paragraph and word
// selection, edits, the copy buffer and password fields, drawing with a composition string, and
// the operations and key bindings.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class TextEditorTests
    {
        static TextEditor Editor(string text, int cursor, int anchor)
        {
            TextEditor editor = new TextEditor();
            editor.content.TextSetter(text);
            editor.cursor = cursor;
            editor.anchor = anchor;
            editor.position = new Rect(0, 0, 200, 100);
            editor.controlID = 4321; // not the keyboard control: the editor has no focus
            return editor;
        }

        static string Text(TextEditor editor) { return editor.content.TextGetter(); }

        [SetUp]
        public void UseAFontWithLineSpacing()
        {
            GUIStyle.SetDefaultFont((Font)Resources.Load("spacing 13.5", typeof(Font)));
            GUIUtility.systemCopyBuffer = "";
        }

        [TearDown]
        public void RestoreDefaultFontAndFocus()
        {
            GUIStyle.SetDefaultFont(null);
            GUIUtility.keyboardControl = 0;
        }

        [Test]
        public void ANewEditorStartsEmptyWithoutAnAlternateCursor()
        {
            TextEditor editor = new TextEditor();
            Assert.AreEqual("", editor.content.TextGetter() ?? "");
            Assert.AreSame(GUIStyle.NoneStyleGetter(), editor.style);
            Assert.AreEqual(-1, editor.altCursor);
            Assert.AreEqual(new Vector2(0, 0), editor.scrollOffset);
            Assert.IsFalse(editor.HasSelectionGetter());
        }

        [Test]
        public void HorizontalMovesStopAtTheTextsEdgesAndCollapseSelections()
        {
            TextEditor editor = Editor("abc", 3, 3);
            editor.CursorRight();
            Assert.AreEqual(3, editor.cursor, "right at the end stays at the length");
            editor.cursor = editor.anchor = 0;
            editor.CursorLeft();
            Assert.AreEqual(0, editor.cursor, "left at 0 stays");

            editor = Editor("abcdef", 4, 1);
            editor.CursorLeft();
            Assert.AreEqual(new[] { 1, 1 }, new[] { editor.cursor, editor.anchor }, "left collapses to the selection's start");
            editor = Editor("abcdef", 1, 4);
            editor.CursorRight();
            Assert.AreEqual(new[] { 4, 4 }, new[] { editor.cursor, editor.anchor }, "right collapses to its end");
        }

        [Test]
        public void VerticalMovesCollapseTheSelectionBeforeMoving()
        {
            // Three lines: moving up from the end of the selection lands on the line above it.
            TextEditor up = Editor("ab\ncd\nef", 1, 4);
            up.CursorUp();
            Assert.AreEqual(up.cursor, up.anchor);
            TextEditor fromEnd = Editor("ab\ncd\nef", 4, 4);
            fromEnd.CursorUp();
            Assert.AreEqual(fromEnd.cursor, up.cursor, "up from a selection moves from its end");
            Assert.Less(up.cursor, 3);

            TextEditor down = Editor("ab\ncd\nef", 4, 1);
            down.CursorDown();
            TextEditor fromStart = Editor("ab\ncd\nef", 1, 1);
            fromStart.CursorDown();
            Assert.AreEqual(fromStart.cursor, down.cursor, "down from a selection moves from its start");
            Assert.GreaterOrEqual(down.cursor, 3);
            Assert.LessOrEqual(down.cursor, 5);
        }

        [Test]
        public void ClassRunsSkipWordsPunctuationAndSpaces()
        {
            // (text, start, next run start, previous run start)
            object[][] cases = {
                new object[] { "ab  cd", 0, 4, 0 },
                new object[] { "ab  cd", 6, 6, 4 },
                new object[] { "ab  cd", 4, 6, 0 },
                new object[] { "ab, cd", 0, 2, 0 },
                new object[] { "ab, cd", 2, 4, 0 },
                new object[] { "ab\rcd", 2, 2, 0 },
                new object[] { "ab\tcd", 2, 3, 0 },
                new object[] { "it's x", 0, 5, 0 },
            };
            foreach (object[] c in cases)
            {
                TextEditor editor = Editor((string)c[0], 0, 0);
                int start = (int)c[1];
                Assert.AreEqual((int)c[2], editor.NextClassRunStartOf(start), "next from " + start + " in '" + c[0] + "'");
                Assert.AreEqual((int)c[3], editor.PreviousClassRunStartOf(start), "previous from " + start + " in '" + c[0] + "'");
            }
            Assert.AreEqual(TextEditor.CharClass.WhiteSpace, TextEditor.CharacterClassOf('\u0085'));
            Assert.AreEqual(TextEditor.CharClass.Word, TextEditor.CharacterClassOf('\''));
            Assert.AreEqual(TextEditor.CharClass.Other, TextEditor.CharacterClassOf('-'));
        }

        [Test]
        public void ParagraphMovesStopAtTheTextsEdges()
        {
            TextEditor editor = Editor("ab\ncd", 1, 3);
            editor.ExtendToParagraphStart();
            Assert.AreEqual(new[] { 0, 0 }, new[] { editor.cursor, editor.anchor }, "in the first two characters both go to 0");

            editor = Editor("ab\ncd", 5, 2);
            editor.ExtendToParagraphEnd();
            Assert.AreEqual(new[] { 5, 2 }, new[] { editor.cursor, editor.anchor }, "at the end nothing changes");

            editor = Editor("ab\ncd\nef", 4, 4);
            editor.CursorToParagraphEnd();
            Assert.AreEqual(5, editor.cursor);
            editor.CursorToParagraphStart();
            Assert.AreEqual(3, editor.cursor);
            editor.CursorToLineStart();
            Assert.AreEqual(3, editor.cursor);
            editor.CursorToLineEnd();
            Assert.AreEqual(5, editor.cursor);
        }

        [Test]
        public void WholeUnitDragsSnapAndNeverLeaveTheText()
        {
            TextEditor editor = Editor("ab cd", 1, 1);
            editor.SelectWordAtCursor();
            Assert.AreEqual(new[] { 2, 0 }, new[] { editor.cursor, editor.anchor });
            Assert.AreEqual("ab", editor.SelectedTextGetter());
            Assert.IsTrue(editor.justSelected);
            editor.ExtendLeft();
            Assert.AreEqual(new[] { 0, 2 }, new[] { editor.cursor, editor.anchor }, "a fresh word selection swaps ends first");

            // Paragraph snapping from origins at the text's edges searches inside the text only.
            foreach (int origin in new[] { 0, 1, 5 })
            {
                foreach (float x in new[] { -50f, 0f, 500f })
                {
                    TextEditor drag = Editor("ab\ncd", origin, origin);
                    drag.SetWholeUnitDrag(true);
                    drag.SetDragSnapMode(1);
                    drag.DragSelectTo(new Vector2(x, x < 0 ? -50f : 40f));
                    Assert.That(drag.cursor, Is.InRange(0, 5), "origin " + origin + " x " + x);
                    Assert.That(drag.anchor, Is.InRange(0, 5), "origin " + origin + " x " + x);
                    drag.SetDragSnapMode(0);
                    drag.DragSelectTo(new Vector2(x, 0));
                    Assert.That(drag.cursor, Is.InRange(0, 5));
                    Assert.That(drag.anchor, Is.InRange(0, 5));
                }
            }
        }

        [Test]
        public void EditsDeleteTheSelectionFirstAndReportChanges()
        {
            TextEditor editor = Editor("ab cd", 5, 5);
            Assert.IsFalse(editor.DeleteWordForward(), "at the end");
            Assert.AreEqual("ab cd", Text(editor));
            Assert.IsTrue(editor.DeleteWordBackward());
            Assert.AreEqual("ab ", Text(editor));
            Assert.AreEqual(3, editor.cursor);

            editor = Editor("ab cd", 0, 2);
            Assert.IsTrue(editor.DeleteForward(), "a selection is deleted instead");
            Assert.AreEqual(" cd", Text(editor));
            editor.InsertCharacter('x');
            Assert.AreEqual("x cd", Text(editor));
            Assert.AreEqual(1, editor.cursor);

            editor = Editor("one\ntwo", 6, 6);
            Assert.IsTrue(editor.DeleteToLineStart());
            Assert.AreEqual("one\no", Text(editor));
            Assert.AreEqual(4, editor.cursor);
            Assert.IsFalse(editor.DeleteToLineStart());

            editor = Editor("abc", 0, 0);
            Assert.IsFalse(editor.DeleteBackward());
            editor.SaveUndoState();
            editor.SelectEverything();
            editor.ReplaceSelectedText("z");
            editor.RestoreUndoState();
            Assert.AreEqual("abc", Text(editor));
        }

        [Test]
        public void TheCopyBufferCarriesSelectionsExceptFromPasswordFields()
        {
            TextEditor editor = Editor("secret", 0, 6);
            editor.isPasswordField = true;
            editor.CopySelection();
            Assert.IsFalse(editor.CutSelection());
            Assert.AreEqual("", GUIUtility.systemCopyBuffer);
            Assert.AreEqual("secret", Text(editor));
            Assert.IsFalse(editor.PasteClipboard(), "an empty buffer pastes nothing");
            Assert.IsFalse(editor.ClipboardHasText());

            editor.isPasswordField = false;
            Assert.IsTrue(editor.CutSelection());
            Assert.AreEqual("secret", GUIUtility.systemCopyBuffer);
            Assert.AreEqual("", Text(editor));
            Assert.IsTrue(editor.PasteClipboard());
            Assert.IsTrue(editor.PasteClipboard());
            Assert.AreEqual("secretsecret", Text(editor));
        }

        [Test]
        public void TheDraggedSelectionMovesToTheAlternateCursor()
        {
            TextEditor editor = Editor("abcdef", 0, 2);
            editor.altCursor = 4;
            editor.MoveSelectionToAltCursor();
            Assert.AreEqual("cdabef", Text(editor));
            Assert.AreEqual(-1, editor.altCursor);
        }

        [Test]
        public void FocusFollowsTheKeyboardControl()
        {
            TextEditor editor = Editor("abc", 1, 1);
            GUIUtility.keyboardControl = 4321;
            editor.SyncFocusAndClamp();
            Assert.IsTrue(editor.hasFocus);
            Assert.AreEqual(new[] { 0, 3 }, new[] { editor.cursor, editor.anchor }, "a single-line field selects everything");
            editor.cursor = 9;
            editor.altCursor = 7;
            editor.SyncFocusAndClamp();
            Assert.AreEqual(new[] { 3, 3, 3 }, new[] { editor.cursor, editor.anchor, editor.altCursor }, "indices clamp to the text");
            editor.scrollOffset = new Vector2(5, 5);
            GUIUtility.keyboardControl = 0;
            editor.SyncFocusAndClamp();
            Assert.IsFalse(editor.hasFocus);
            Assert.AreEqual(new Vector2(0, 0), editor.scrollOffset);
        }

        [Test]
        public void BothBindingSetsHaveNoDuplicateChord()
        {
            Assert.AreEqual(11 + 37, TextEditor.CreateKeyBindings(8).Count);
            Assert.AreEqual(11 + 26, TextEditor.CreateKeyBindings(2).Count);
            Dictionary<Event, int> first = TextEditor.CreateKeyBindings(8);
            Assert.AreEqual((int)TextEditor.TextEditOp.CursorToLineStart, first[Event.ParseKeyboardEvent("^a")]);
            Assert.AreEqual((int)TextEditor.TextEditOp.SelectEverything, TextEditor.CreateKeyBindings(7)[Event.ParseKeyboardEvent("^a")]);
        }

        [Test]
        public void KeyEventsRunTheirBoundOperations()
        {
            TextEditor editor = Editor("abc", 1, 1);
            Event left = Event.ParseKeyboardEvent("left");
            left.modifiers |= EventModifierBits.CapsLock;
            Assert.IsTrue(editor.ApplyKeyEvent(left), "a bound cursor move is handled although the text is unchanged");
            Assert.AreEqual(0, editor.cursor, "caps lock takes no part in the lookup");
            Assert.AreNotEqual((EventModifierBits)0, left.modifiers & EventModifierBits.CapsLock, "the caller's event keeps caps lock");

            editor.SelectEverything();
            Assert.IsTrue(editor.ApplyKeyEvent(Event.ParseKeyboardEvent("%c")), "a bound copy is handled");
            Assert.AreEqual("abc", GUIUtility.systemCopyBuffer);
            Assert.IsFalse(editor.ApplyKeyEvent(Event.ParseKeyboardEvent("f5")), "unbound");

            List<string> logged = new List<string>();
            Application.SetLogHandler((message, trace, type) => logged.Add(message));
            try
            {
                Assert.IsFalse(editor.RunOperation(8));
                Assert.IsFalse(editor.RunOperation(46));
            }
            finally
            {
                Application.SetLogHandler(null);
            }
            CollectionAssert.AreEqual(new[] { "Text editor operation not implemented: CursorPageUp", "Text editor operation not implemented: 46" }, logged);
            Assert.IsTrue(editor.RunOperation((int)TextEditor.TextEditOp.DeleteForward));
        }
    }
}
